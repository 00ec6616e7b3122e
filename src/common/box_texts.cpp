/*
 * Each box holds either a typed text or a number, and setters only store and mark the other form
 * stale, so the getters convert once on demand.
 */
#include "box_texts.h"

#include <cstring>

#include "numbers.h"

namespace {

// Unlike ==, this tells 0.0 from -0.0 and finds a NaN equal to its own bit pattern.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

const QString& BoxTexts::Text(Control box) const {
  const Box& b = boxes_[Index(box)];
  if (!b.textMade) {
    b.text = FormatNumber(b.number);
    b.textMade = true;
  }
  return b.text;
}

double BoxTexts::Number(Control box) const {
  const Box& b = boxes_[Index(box)];
  if (!b.isNumber) return ReadNumber(b.text);
  if (!b.numberRead) {
    // A text the program wrote always reads back; ReadNumber would throw before anything is kept.
    b.numberOfText = ReadNumber(Text(box));
    b.numberRead = true;
  }
  return b.numberOfText;
}

bool BoxTexts::SetText(Control box, const QString& text) {
  Box& b = boxes_[Index(box)];
  // A box holding a number counts as changed even if its text would be equal.
  if (!b.isNumber && b.text == text) return false;
  b.text = text;
  b.isNumber = false;
  b.textMade = true;
  b.numberRead = false;
  return true;
}

bool BoxTexts::SetNumber(Control box, double value) {
  Box& b = boxes_[Index(box)];
  if (b.isNumber && SameBits(b.number, value)) return false;
  b.number = value;
  b.isNumber = true;
  b.textMade = false;
  b.numberRead = false;
  return true;
}
