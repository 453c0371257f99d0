/*
 * Downloads one HTTP or HTTPS address through libcurl and returns the body, or nothing when setup
 * fails, the transfer fails, the caller stops it or the body is too large. HttpAbrufen prepares an
 * easy handle with Einrichten and runs it on a multi handle in Ausfuehren, which checks the stop
 * test between short waits. Empfangen collects the body into a TEmpfang that stays on
 * HttpAbrufen's stack for the whole transfer.
 */
#ifndef _WIN32

#include "gui/app/Updater.h"

#include <curl/curl.h>

#include <memory>

namespace rundora {

namespace {

// How often a waiting request looks at the stop test.
constexpr int AbfrageMs = 50;

// Receive state for one transfer: the body so far, its byte ceiling, and whether the ceiling was
// crossed.
struct TEmpfang {
    std::string Text;
    std::size_t MaxBytes = 0;
    bool ZuGrossS = false;
};

// Collects the body; a body beyond the limit ends the transfer.
std::size_t Empfangen(char* ADaten, std::size_t AGroesse, std::size_t AAnzahl, void* AEmpfang) {
    auto& Empfang = *static_cast<TEmpfang*>(AEmpfang);
    const std::size_t Laenge = AGroesse * AAnzahl;
    // Compared as a difference so that the sum cannot overflow. Text never grows past MaxBytes, so
    // the subtraction stays non-negative: with MaxBytes 1000 and 900 bytes held, a 200-byte chunk
    // is refused.
    if (Laenge > Empfang.MaxBytes - Empfang.Text.size()) {
        Empfang.ZuGrossS = true;
        return CURL_WRITEFUNC_ERROR;
    }
    Empfang.Text.append(ADaten, Laenge);
    return Laenge;
}

// Used as a function-local static in HttpAbrufen, so libcurl is set up once on first use and torn
// down at program exit.
struct TCurlGlobal {
    TCurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~TCurlGlobal() { curl_global_cleanup(); }
};

struct TEasyLoeschen {
    void operator()(CURL* A) const { curl_easy_cleanup(A); }
};
struct TMultiLoeschen {
    void operator()(CURLM* A) const { curl_multi_cleanup(A); }
};

void Einrichten(CURL* AEasy, const std::string& AAdresse, const THttpGrenzen& AGrenzen, TEmpfang& AEmpfang) {
    curl_easy_setopt(AEasy, CURLOPT_URL, AAdresse.c_str());
    curl_easy_setopt(AEasy, CURLOPT_USERAGENT, UpdateUserAgent);
    curl_easy_setopt(AEasy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(AGrenzen.Verbindung.count()));
    curl_easy_setopt(AEasy, CURLOPT_TIMEOUT_MS, static_cast<long>(AGrenzen.Gesamt.count()));
    // At most five redirects; the first address and every redirect target are limited to http and
    // https.
    curl_easy_setopt(AEasy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(AEasy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(AEasy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(AEasy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // No signals are used for timeouts, and FAILONERROR makes an HTTP status of 400 or above end
    // the transfer as an error.
    curl_easy_setopt(AEasy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(AEasy, CURLOPT_FAILONERROR, 1L);
    // Lets libcurl refuse a body whose announced size is already over the limit; Empfangen covers
    // bodies that announce no size.
    curl_easy_setopt(AEasy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(AGrenzen.MaxBytes));
    curl_easy_setopt(AEasy, CURLOPT_WRITEFUNCTION, &Empfangen);
    curl_easy_setopt(AEasy, CURLOPT_WRITEDATA, &AEmpfang);
}

// Runs the transfer in short steps, so that a stop is seen at once; the result code of the
// finished transfer, or nothing when it was stopped.
std::optional<CURLcode> Ausfuehren(CURLM* AMulti, const std::function<bool()>& AAbbrechenS) {
    // Starts at 1 so that the loop runs at least once; curl_multi_perform then sets it to the
    // number of unfinished transfers.
    int Laufend = 1;
    while (Laufend > 0) {
        if (AAbbrechenS && AAbbrechenS())
            return std::nullopt;
        if (curl_multi_perform(AMulti, &Laufend) != CURLM_OK)
            return CURLE_FAILED_INIT;
        // Waiting at most AbfrageMs limits how late a stop is noticed.
        if (Laufend > 0 && curl_multi_poll(AMulti, nullptr, 0, AbfrageMs, nullptr) != CURLM_OK)
            return CURLE_FAILED_INIT;
    }
    int Rest = 0;
    while (CURLMsg* Nachricht = curl_multi_info_read(AMulti, &Rest))
        if (Nachricht->msg == CURLMSG_DONE)
            return Nachricht->data.result;
    return CURLE_FAILED_INIT;
}

} // namespace

std::optional<std::string> HttpAbrufen(const std::string& AAdresse, const THttpGrenzen& AGrenzen,
                                       const std::function<bool()>& AAbbrechenS) {
    static TCurlGlobal Global;
    const std::unique_ptr<CURL, TEasyLoeschen> Easy(curl_easy_init());
    const std::unique_ptr<CURLM, TMultiLoeschen> Multi(curl_multi_init());
    if (!Easy || !Multi)
        return std::nullopt;
    TEmpfang Empfang;
    Empfang.MaxBytes = AGrenzen.MaxBytes;
    Einrichten(Easy.get(), AAdresse, AGrenzen, Empfang);
    curl_multi_add_handle(Multi.get(), Easy.get());
    const std::optional<CURLcode> Ergebnis = Ausfuehren(Multi.get(), AAbbrechenS);
    curl_multi_remove_handle(Multi.get(), Easy.get());
    if (!Ergebnis || *Ergebnis != CURLE_OK || Empfang.ZuGrossS)
        return std::nullopt;
    return Empfang.Text;
}

} // namespace rundora

#endif
