/*
 * Turns a clip into the path of its file and picks the recordings that speak a number. Numbers up
 * to 100 have one recording for the whole number; larger ones begin with a recording of their
 * hundreds.
 */
#include "shell/sound/clips.h"

namespace plumora {

std::string Clip::file() const {
    std::string name = "Audio/";
    name += stem;
    // Zero counts as a number here, so a series may start at 0; the default of -1 adds no digits.
    if (number >= 0) name += std::to_string(number);
    name += ending;
    name += type;
    return name;
}

namespace clips {

Clip gameNumSounds(int number) {
    constexpr std::array<std::string_view, 20> belowTwenty{
        "zero",     "one",     "two",     "three",     "four",     "five",    "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    constexpr std::array<std::string_view, 9> tensFromTwenty{
        "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety", "oneHundred"};
    constexpr std::array<std::string_view, 10> units{"",     "One", "Two",   "Three", "Four",
                                                     "Five", "Six", "Seven", "Eight", "Nine"};
    if (number < 20) return voice(belowTwenty.at(number));
    // 47 takes tens entry 4 - 2 = 2 and unit 7, which makes "fortySeven"; 100 takes entry 8,
    // "oneHundred". Above 109 the tens index passes the table and at() throws.
    return {.kind = SoundKind::Voice,
            .stem = tensFromTwenty.at(number / 10 - 2),
            .ending = units.at(number % 10)};
}

Clip hundredSounds(int hundreds) {
    constexpr std::array<std::string_view, 9> stems{"oneHundred2",  "twoHundred",   "threeHundred",
                                                    "fourHundred",  "fiveHundred",  "sixHundred",
                                                    "sevenHundred", "eightHundred", "nineHundred"};
    // Takes the hundreds digit, not the number: 350 needs 3, which picks "threeHundred". 0 or 10
    // makes at() throw.
    return voice(stems.at(hundreds - 1));
}

}  // namespace clips
}  // namespace plumora
