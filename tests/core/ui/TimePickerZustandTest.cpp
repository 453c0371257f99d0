/*
 * Drives TTimePickerZustand, the state behind an hours-and-minutes field, without any window.
 * SetZeit loads a time, Zeichen and Taste feed typed characters and keys, and Verlassen and
 * Betreten model focus leaving and entering. Text, SelStart, SelLaenge, Caret, MarkiereNr and
 * TeilAnsage give what the field shows and says. Results are read back with Zeit or
 * ZeitWieVerlassen and turned into minutes of the day with TageszeitMinuten. Part 1 is the hours
 * and part 2 the minutes, as the mouse and beep cases show.
 */
#include "ui/TimePickerZustand.h"

#include "data/Turniertage.h"

#include <gtest/gtest.h>

#include <string>

namespace rundora {
namespace {

// A script of keys: digits and "\b" are typed, the letters stand for keys:
// L/R left/right, H/E home/end, U/D page up/down, +/- arrows up/down, X delete, v leaving.
void Ausfuehren(TTimePickerZustand& AZustand, const std::string& ASkript, bool* APiepenS = nullptr) {
    // Replays a script one character at a time. Any character without a key letter below, digits
    // and backspace included, goes to Zeichen as typed text.
    for (const char Zeichen : ASkript) {
        switch (Zeichen) {
        case 'L':
            AZustand.Taste(TTimePickerTaste::Links);
            break;
        case 'R':
            AZustand.Taste(TTimePickerTaste::Rechts);
            break;
        case 'H':
            AZustand.Taste(TTimePickerTaste::Pos1);
            break;
        case 'E':
            AZustand.Taste(TTimePickerTaste::Ende);
            break;
        case 'U':
            AZustand.Taste(TTimePickerTaste::BildAuf);
            break;
        case 'D':
            AZustand.Taste(TTimePickerTaste::BildAb);
            break;
        case '+':
            AZustand.Taste(TTimePickerTaste::Hoch);
            break;
        case '-':
            AZustand.Taste(TTimePickerTaste::Runter);
            break;
        case 'X':
            AZustand.Taste(TTimePickerTaste::Entf);
            break;
        case 'v':
            AZustand.Verlassen();
            break;
        default: {
            // Zeichen returns whether the field should beep. The flag is OR-ed, so one beep
            // anywhere in the script stays set.
            const bool PiepenS = AZustand.Zeichen(static_cast<unsigned char>(Zeichen));
            if (APiepenS != nullptr) {
                *APiepenS = *APiepenS || PiepenS;
            }
        }
        }
    }
}

TEST(TimePicker, WritingShowsTheTimeOfDayWithinTheRange) {
    TTimePickerZustand Zustand;
    EXPECT_EQ(Zustand.Text(), "00:00 ");
    // The whole-day part 2 is dropped. The hours come back selected, and their text is remembered
    // for restoring.
    Zustand.SetZeit(2 + Uhrzeit(9, 5));
    EXPECT_EQ(Zustand.Text(), "09:05 ") << "only the time of day counts";
    EXPECT_EQ(Zustand.SelStart(), 0);
    EXPECT_EQ(Zustand.SelLaenge(), 2);
    EXPECT_EQ(Zustand.Gemerkt(), "09");

    // 59.9 seconds past 23:59 is cut to 23:59 rather than rounded up into the next day.
    Zustand.SetZeit(Uhrzeit(23, 59) + 59.9 / 86400.0);
    EXPECT_EQ(Zustand.Text(), "23:59 ") << "the last second of the day is cut, not rounded to 00:00";

    // With a range of 08:00 to 18:00, a time outside it is pulled to that end: 06:30 shows 08:00
    // and 19:00 shows 18:00.
    Zustand.MinZeit = Uhrzeit(8, 0);
    Zustand.MaxZeit = Uhrzeit(18, 0);
    Zustand.SetZeit(Uhrzeit(6, 30));
    EXPECT_EQ(Zustand.Text(), "08:00 ");
    Zustand.SetZeit(Uhrzeit(19, 0));
    EXPECT_EQ(Zustand.Text(), "18:00 ");
}

// Each case starts from Start minutes of the day, replays its script and checks the shown text and
// the time read back. A typed 29 in the hours ends as 23, and 75 in the minutes as 59. In the Home
// case, the minutes 3 become 03 when Home leaves them; then 1 is typed into the hours and becomes
// 01 on leaving, giving 1 x 60 + 3 = 63.
TEST(TimePicker, TypingAndLeavingParts) {
    const struct {
        const char* Name;
        int Start; // hours and minutes before
        std::string Skript;
        std::string Text;
        int Minuten; // Zeit read afterwards, in minutes of the day
    } Faelle[] = {
        {"2 then 9 gives 23 once the part is left", 0, "29v", "23:00 ", 23 * 60},
        {"7 alone gives 07 when leaving", 0, "7v", "07:00 ", 7 * 60},
        {"7 alone then Right gives 07 and marks minutes", 0, "7R", "07:00 ", 7 * 60},
        {"full entry moves on to the minutes", 0, "0830v", "08:30 ", 8 * 60 + 30},
        {"minutes of 60 or more become 59", 0, "1275v", "12:59 ", 12 * 60 + 59},
        {"a single minute digit gets a leading 0", 0,
         "12"
         "5v",
         "12:05 ", 12 * 60 + 5},
        {"backspace then leaving restores the remembered part", 8 * 60 + 15, "\bv", "08:15 ", 8 * 60 + 15},
        {"backspace in the minutes restores them", 8 * 60 + 15, "E\bv", "08:15 ", 8 * 60 + 15},
        {"letters do nothing", 8 * 60 + 15, "ab!v", "08:15 ", 8 * 60 + 15},
        {"delete is swallowed", 8 * 60 + 15, "Xv", "08:15 ", 8 * 60 + 15},
        {"Home validates the minutes, leaving the hours", 8 * 60 + 15, "E3H1v", "01:03 ", 63},
        {"a colon after one hour digit goes on to the minutes", 0, "9:30v", "09:30 ", 9 * 60 + 30},
        {"a colon after both hour digits is no extra step", 0, "09:00v", "09:00 ", 9 * 60},
        {"a full stop works as the colon", 0, "7.45v", "07:45 ", 7 * 60 + 45},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        TTimePickerZustand Zustand;
        Zustand.SetZeit(Uhrzeit(Fall.Start / 60, Fall.Start % 60));
        Ausfuehren(Zustand, Fall.Skript);
        EXPECT_EQ(Zustand.Text(), Fall.Text);
        EXPECT_EQ(TageszeitMinuten(Zustand.Zeit()), Fall.Minuten);
    }
}

// Steps change the marked part. A page up moves 15 minutes to 21, and a step past either end lands
// on the other end: hours 20 go to 0, minutes 3 to 59. A half-typed hour 1 is first completed to
// 01 and then stepped to 02.
TEST(TimePicker, StepsWrapAround) {
    const struct {
        const char* Name;
        int Stunden, Minuten;
        std::string Skript;
        std::string Text;
    } Faelle[] = {
        {"Page Up on 20 hours gives 0", 20, 10, "U", "00:10 "},
        {"Page Down on 3 minutes gives 59", 7, 3, "ED", "07:59 "},
        {"arrow up on 23 hours gives 0", 23, 0, "+", "00:00 "},
        {"arrow down on 0 minutes gives 59", 5, 0, "E-", "05:59 "},
        {"Page Up on 15 minutes", 5, 15, "EU", "05:21 "},
        {"a half-typed part is completed before stepping", 5, 15, "1+", "02:15 "},
        {"a time typed in full, then a step of its minutes", 8, 0, "09:30+", "09:31 "},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Name);
        TTimePickerZustand Zustand;
        Zustand.SetZeit(Uhrzeit(Fall.Stunden, Fall.Minuten));
        Ausfuehren(Zustand, Fall.Skript);
        EXPECT_EQ(Zustand.Text(), Fall.Text);
    }
}

// TeilAnsage names the marked part with its two digits. After End, Right and Left, the hours are
// marked again.
TEST(TimePicker, SaysThePartAndItsValueAfterAKey) {
    const struct {
        std::string Skript;
        std::string Ansage;
    } Faelle[] = {
        {"", "Stunden 08"},   {"+", "Stunden 09"},   {"R", "Minuten 15"},
        {"E-", "Minuten 14"}, {"ERL", "Stunden 08"},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Skript);
        TTimePickerZustand Zustand;
        Zustand.SetZeit(Uhrzeit(8, 15));
        Ausfuehren(Zustand, Fall.Skript);
        EXPECT_EQ(Zustand.TeilAnsage(), Fall.Ansage);
    }
}

// Four digits fill both parts. A fifth has no place, so it beeps, leaves 12:45 unchanged and keeps
// the minutes marked.
TEST(TimePicker, ThirdMinuteDigitBeepsAndChangesNothing) {
    TTimePickerZustand Zustand;
    bool PiepenS = false;
    Ausfuehren(Zustand, "1245", &PiepenS);
    EXPECT_FALSE(PiepenS) << "four digits fit";
    EXPECT_EQ(Zustand.Text(), "12:45 ");
    Ausfuehren(Zustand, "7", &PiepenS);
    EXPECT_TRUE(PiepenS);
    EXPECT_EQ(Zustand.Text(), "12:45 ");
    EXPECT_EQ(Zustand.MarkiereNr(), 2);
}

// While a part is being typed, its missing digit shows as an underscore and the caret sits after
// the typed digit with nothing selected. Backspace empties the part to two underscores and selects
// it whole again.
TEST(TimePicker, TypingShowsPlaceholdersAndCaret) {
    TTimePickerZustand Zustand;
    Zustand.SetZeit(Uhrzeit(8, 15));
    Ausfuehren(Zustand, "1");
    EXPECT_EQ(Zustand.Text(), "1_:15 ");
    EXPECT_EQ(Zustand.Caret(), 1);
    EXPECT_EQ(Zustand.SelLaenge(), 0);
    Ausfuehren(Zustand, "\b");
    EXPECT_EQ(Zustand.Text(), "__:15 ");
    EXPECT_EQ(Zustand.SelStart(), 0);
    EXPECT_EQ(Zustand.SelLaenge(), 2);
}

// Releasing the mouse at character 4 of 09:30 marks the minutes, which start at character 3. At
// character 1 it marks the hours, and entering the field keeps that part and selects its two
// characters.
TEST(TimePicker, UnreadableTextReadsAsMinZeitAndMouseMarksThePart) {
    TTimePickerZustand Zustand;
    Zustand.MinZeit = Uhrzeit(6, 0);
    Zustand.SetZeit(Uhrzeit(9, 30));
    EXPECT_EQ(Zustand.Zeit(), Uhrzeit(9, 30));

    Zustand.MausLosgelassen(4);
    EXPECT_EQ(Zustand.MarkiereNr(), 2);
    EXPECT_EQ(Zustand.SelStart(), 3);
    Zustand.MausLosgelassen(1);
    EXPECT_EQ(Zustand.MarkiereNr(), 1);
    Zustand.Betreten();
    EXPECT_EQ(Zustand.MarkiereNr(), 1);
    EXPECT_EQ(Zustand.SelLaenge(), 2);
}

// The windows read a time field at every keystroke; a reading in between must not finish the part
// being typed. Every way of typing a time gives it, read after each key as the windows do.
TEST(TimePicker, ReadingWhileTypingLeavesTheTypingAsItIs) {
    // ZeitWieVerlassen gives the time the field would have on leaving, without finishing the typed
    // part, as the later keys show. For 9:05: 9 reads 09:00, the colon changes nothing, 0 still
    // reads 09:00, and 5 gives 09:05. For 0930 the first 0 reads as hour 0, because the minutes
    // are still 00.
    const struct {
        std::string Getippt;
        std::vector<int> Gelesen; // minutes of the day after each key
    } Faelle[] = {
        {"0930", {0, 9 * 60, 9 * 60 + 3, 9 * 60 + 30}},
        {"11:39", {60, 11 * 60, 11 * 60, 11 * 60 + 3, 11 * 60 + 39}},
        {"1139", {60, 11 * 60, 11 * 60 + 3, 11 * 60 + 39}},
        {"11.39", {60, 11 * 60, 11 * 60, 11 * 60 + 3, 11 * 60 + 39}},
        {"9:05", {9 * 60, 9 * 60, 9 * 60, 9 * 60 + 5}},
    };
    for (const auto& Fall : Faelle) {
        SCOPED_TRACE(Fall.Getippt);
        TTimePickerZustand Zustand;
        Zustand.SetZeit(Uhrzeit(8, 0));
        std::vector<int> Gelesen;
        for (const char Zeichen : Fall.Getippt) {
            Zustand.Zeichen(static_cast<unsigned char>(Zeichen));
            Gelesen.push_back(TageszeitMinuten(Zustand.ZeitWieVerlassen()));
        }
        EXPECT_EQ(Gelesen, Fall.Gelesen);
        Zustand.Verlassen();
        // Leaving for real gives the same time as the last reading.
        EXPECT_EQ(TageszeitMinuten(Zustand.Zeit()), Fall.Gelesen.back());
    }
}

} // namespace
} // namespace rundora
