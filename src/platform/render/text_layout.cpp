/*
 * Breaks a text into lines and places each by its baseline, adding up the size on the way.
 * Newlines always end a line; spaces do so only when the style has a wrap width.
 */
#include "platform/render/text_layout.h"

#include <algorithm>

namespace plumora {
namespace {

std::vector<std::string> split(std::string_view text, char separator) {
    // Even an empty text gives one piece, so a paragraph always has a first word.
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

/// A word that is wider than the box keeps a line to itself and sticks out.
std::vector<std::string> wrap(std::string_view text, const Typeface& typeface, double boxEm) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : split(text, '\n')) {
        const std::vector<std::string> words = split(paragraph, ' ');
        lines.push_back(words.front());
        for (auto word = words.begin() + 1; word != words.end(); ++word) {
            std::string longer = lines.back() + ' ' + *word;
            // An empty word comes from a doubled or trailing space, and stays on the line whatever
            // its width.
            if (word->empty() || typeface.widthEm(longer) <= boxEm) {
                lines.back() = std::move(longer);
            } else {
                lines.push_back(*word);
            }
        }
    }
    return lines;
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, const FontFace& face,
                      const Typeface& typeface) {
    const double em = style.size * face.scale;
    const bool wraps = style.wrapWidth > 0;
    TextLayout layout{.size = {style.wrapWidth, style.size * face.blankAboveEm}};
    // Typefaces measure in em, so the box is converted too: 200 units at an em of 20 are 10 em.
    for (std::string& line : wraps ? wrap(text, typeface, style.wrapWidth / em) : split(text, '\n')) {
        const double width = typeface.widthEm(line) * em;
        const double baseline = layout.size.height + typeface.ascentEm() * em + style.size * face.lowerByEm;
        layout.lines.push_back({std::move(line), {width / 2, baseline}});
        layout.size.height += typeface.lineHeightEm() * em;
        if (!wraps) layout.size.width = std::max(layout.size.width, width);
    }
    if (style.align == Align::Centre) {
        // The widest line is known only now: lines of 60 and 100 had centres at 30 and 50, and
        // both move to 50.
        for (auto& line : layout.lines) line.baselineCentre.x = layout.size.width / 2;
    }
    // An empty text keeps the height of its one line, but not the wrap width.
    if (text.empty()) layout.size.width = 0;
    return layout;
}

}  // namespace plumora
