/*
 * Implements the file operations for Windows on top of the Win32 calls. A write goes into a new
 * temporary file next to the target, opened with no sharing and flushed with FlushFileBuffers.
 * MoveFileExW with write-through then puts it in place, replacing the target for
 * DateiSicherErsetzen and never replacing it for DateiKopieren. System error codes become user
 * texts through SystemFehlerText: common ones are mapped to std::errc and worded by Systemgrund,
 * and the rest get Windows' own message. The test seam is turned into a last error with
 * SetLastError, so a refused step reads like a real failure. The permission argument is ignored.
 */
#ifdef _WIN32

#include "data/DateiZugriff.h"

#include "data/Systemgrund.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <optional>
#include <share.h>
#include <string>
#include <windows.h>

namespace rundora {

namespace {

// The reasons a user meets every day in the program's language; the rest as Windows words them.
std::optional<std::errc> AlsAllgemeinerFehler(DWORD ACode) {
    // Codes sharing one meaning get one reason; std::nullopt sends the caller to FormatMessageW.
    switch (ACode) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return std::errc::no_space_on_device;
    case ERROR_ACCESS_DENIED:
        return std::errc::permission_denied;
    case ERROR_WRITE_PROTECT:
        return std::errc::read_only_file_system;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return std::errc::device_or_resource_busy;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return std::errc::no_such_file_or_directory;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return std::errc::file_exists;
    case ERROR_FILENAME_EXCED_RANGE:
        return std::errc::filename_too_long;
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
        return std::errc::io_error;
    default:
        return std::nullopt;
    }
}

// The reverse mapping serves only the test seam. Any reason without its own case becomes
// ERROR_WRITE_FAULT, which SystemFehlerText words as io_error: a seam set to file_exists, for
// example, reads as an I/O error.
DWORD AlsWindowsFehler(std::errc AGrund) {
    switch (AGrund) {
    case std::errc::no_space_on_device:
        return ERROR_DISK_FULL;
    case std::errc::permission_denied:
        return ERROR_ACCESS_DENIED;
    case std::errc::read_only_file_system:
        return ERROR_WRITE_PROTECT;
    default:
        return ERROR_WRITE_FAULT;
    }
}

std::string SystemFehlerText(DWORD ACode) {
    if (const auto Allgemein = AlsAllgemeinerFehler(ACode))
        return Systemgrund(std::make_error_code(*Allgemein));
    wchar_t* Puffer = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address in
    // Puffer, hence the cast of &Puffer; LocalFree releases it. A length of 0 gives an empty text.
    const DWORD Laenge = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, ACode, 0, reinterpret_cast<wchar_t*>(&Puffer), 0, nullptr);
    std::wstring Text = Laenge ? std::wstring(Puffer, Laenge) : std::wstring();
    LocalFree(Puffer);
    return PfadNachUtf8(std::filesystem::path(Text));
}
} // namespace

TDatei DateiZumLesenOeffnen(const std::filesystem::path& APfad, std::string& AFehlerText) {
    // _SH_DENYWR lets other programs read but not write while the handle is open; on failure
    // GetLastError holds the reason.
    TDatei Datei(_wfsopen(APfad.c_str(), L"rb", _SH_DENYWR));
    if (!Datei)
        AFehlerText = SystemFehlerText(GetLastError());
    return Datei;
}

namespace {

// A step the test seam refuses fails like one the system refuses.
bool Gescheitert(TDateiSchritt ASchritt) {
    if (!DateiSchrittScheitert(ASchritt))
        return false;
    // Callers read GetLastError after a failed step, so the seam's reason is put exactly there.
    SetLastError(AlsWindowsFehler(DateiFehlerGrund()));
    return true;
}

std::filesystem::path TemporaererName(const std::filesystem::path& AZiel) {
    static std::atomic<unsigned> Zaehler{0};
    std::filesystem::path Temporaer = AZiel;
    // Process id and an atomic counter keep names apart across processes and threads; there is no
    // random part, which AlsSchreibrest accepts as two pieces.
    Temporaer += L".~" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(Zaehler++);
    return Temporaer;
}

// A new file with the given content, flushed to the disk. On failure it is gone.
bool NeueDateiSchreiben(const std::filesystem::path& APfad, std::string_view AInhalt,
                        std::string& AFehlerText) {
    // Share mode 0 keeps every other handle out while writing, and CREATE_NEW fails rather than
    // open an existing file of that name.
    HANDLE Datei = Gescheitert(TDateiSchritt::dsAnlegen)
                       ? INVALID_HANDLE_VALUE
                       : CreateFileW(APfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Datei == INVALID_HANDLE_VALUE) {
        AFehlerText = SystemFehlerText(GetLastError());
        return false;
    }
    bool OkS = !Gescheitert(TDateiSchritt::dsSchreiben);
    while (OkS && !AInhalt.empty()) {
        DWORD Geschrieben = 0;
        // WriteFile takes a DWORD count, so at most 1 << 20 bytes go per call. 2.5 MiB is written
        // as 1 MiB, 1 MiB and 0.5 MiB; a short write ends the loop as a failure.
        const DWORD Teil = static_cast<DWORD>(std::min<std::size_t>(AInhalt.size(), 1 << 20));
        OkS = WriteFile(Datei, AInhalt.data(), Teil, &Geschrieben, nullptr) && Geschrieben == Teil;
        AInhalt.remove_prefix(Geschrieben);
    }
    OkS = OkS && !Gescheitert(TDateiSchritt::dsLeeren) && FlushFileBuffers(Datei);
    // The reason is taken before CloseHandle, which can change the last error.
    DWORD Grund = OkS ? 0 : GetLastError();
    // A failed close counts only when all else succeeded, so the first reason is the one reported.
    if (!CloseHandle(Datei) && OkS) {
        Grund = GetLastError();
        OkS = false;
    }
    if (!OkS) {
        AFehlerText = SystemFehlerText(Grund);
        // The incomplete temporary file is deleted, so a failed write leaves no leftover in this
        // run.
        DeleteFileW(APfad.c_str());
    }
    return OkS;
}

} // namespace

// The rename is written through to the disk by MoveFileExW itself; there is no separate step for
// the folder.
// The user's profile, where the private files live, is the user's alone on Windows; the
// permissions asked for need nothing here.
bool DateiSicherErsetzen(const std::filesystem::path& AZiel, std::string_view AInhalt,
                         std::string& AFehlerText, TDateiRechte) {
    // Leftovers are cleared before a new temporary name is made in the same folder.
    SchreibresteEinmalEntfernen(AZiel);
    const std::filesystem::path Temporaer = TemporaererName(AZiel);
    if (!NeueDateiSchreiben(Temporaer, AInhalt, AFehlerText))
        return false;
    if (Gescheitert(TDateiSchritt::dsUmbenennen) ||
        !MoveFileExW(Temporaer.c_str(), AZiel.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        AFehlerText = SystemFehlerText(GetLastError());
        DeleteFileW(Temporaer.c_str());
        return false;
    }
    return true;
}

bool DateiKopieren(const std::filesystem::path& AQuelle, const std::filesystem::path& AZiel,
                   std::string& AFehlerText, TDateiRechte) {
    std::string Inhalt;
    {
        std::ifstream Datei(AQuelle, std::ios::binary);
        if (!Datei) {
            // Any failure to open the source is reported with the text for a missing file.
            AFehlerText = SystemFehlerText(ERROR_FILE_NOT_FOUND);
            return false;
        }
        Inhalt.assign(std::istreambuf_iterator<char>(Datei), std::istreambuf_iterator<char>());
        if (Datei.bad()) {
            AFehlerText = SystemFehlerText(ERROR_READ_FAULT);
            return false;
        }
    }
    SchreibresteEinmalEntfernen(AZiel);
    const std::filesystem::path Temporaer = TemporaererName(AZiel);
    if (!NeueDateiSchreiben(Temporaer, Inhalt, AFehlerText))
        return false;
    // Without MOVEFILE_REPLACE_EXISTING an existing file is never replaced.
    if (Gescheitert(TDateiSchritt::dsUmbenennen) ||
        !MoveFileExW(Temporaer.c_str(), AZiel.c_str(), MOVEFILE_WRITE_THROUGH)) {
        // With the replace flag absent, an existing AZiel makes the move fail here, and the
        // temporary copy is removed.
        AFehlerText = SystemFehlerText(GetLastError());
        DeleteFileW(Temporaer.c_str());
        return false;
    }
    return true;
}

bool OrdnerAnlegen(const std::filesystem::path& AOrdner, TDateiRechte, std::error_code& AFehler) {
    AFehler.clear();
    if (AOrdner.empty())
        return true;
    // Creates every missing folder above as well; existing folders stay untouched.
    std::filesystem::create_directories(AOrdner, AFehler);
    // A file in the folder's place is no folder: said as such, not as success.
    if (!AFehler && !std::filesystem::is_directory(AOrdner, AFehler) && !AFehler)
        AFehler = std::make_error_code(std::errc::not_a_directory);
    return !AFehler;
}

// Nothing to do: the profile is already private on Windows.
void DateiPrivatMachen(const std::filesystem::path&) {}

void OrdnerPrivatMachen(const std::filesystem::path&) {}

bool DateiEntfernen(const std::filesystem::path& ADatei, std::string& AFehlerText) {
    // A file already gone counts as removed; no separate step syncs the folder here.
    if (!DeleteFileW(ADatei.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) {
        AFehlerText = SystemFehlerText(GetLastError());
        return false;
    }
    return true;
}

bool ProzessLaeuftS(unsigned long AProzess) {
    // The smallest query right is asked for, so most processes can be opened.
    HANDLE Prozess = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(AProzess));
    if (!Prozess)
        // A process of another user may refuse the question and still run.
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD Code = 0;
    // An exited process can still be opened while something holds a handle to it, so the exit code
    // decides.
    const bool LaeuftS = GetExitCodeProcess(Prozess, &Code) && Code == STILL_ACTIVE;
    CloseHandle(Prozess);
    return LaeuftS;
}

void NachDateizugriffWarten() {
    // A 10 ms pause, short enough not to be felt after closing a file.
    Sleep(10);
}

} // namespace rundora

#endif
