#pragma once

#include <span>

#include <QString>

// What stands after a paragraph of the help text.
enum class HelpBreak {
  LineBreak,  // the next paragraph starts on the next line
  BlankLine,  // an empty line before the next paragraph
  EndOfText,  // the last paragraph: nothing follows
};

// One paragraph of the help text with the break that follows it.
struct HelpPiece {
  const char* text;  // UTF-8, as written, with its own indent and any trailing blank
  HelpBreak followedBy;
};

// The paragraphs of the help text, in reading order.
std::span<const HelpPiece> HelpPieces();

// The help text of the About window in the language of the interface: the paragraphs joined by
// their breaks, each line break written as carriage return and line feed.
QString BuildHelpText();
