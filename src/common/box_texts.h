#pragma once

#include <array>

#include <QString>

#include "controls.h"

// The texts of the boxes as a Form keeps them. A number the program writes is kept as the number,
// and its text (FormatNumber) is made only when someone needs it: a run writes some twenty boxes a
// step and reads back two, and most of those texts would never be looked at before the next step
// replaces them. Reading such a box back gives the number of its text, exactly as if the text had
// been written.
class BoxTexts {
 public:
  // The text of the box, made now if the box holds a number whose text is not made yet.
  const QString& Text(Control box) const;
  // The number the box's text reads as; throws InputFailure when it is not one. For a number the
  // program wrote the result is remembered until the box changes.
  double Number(Control box) const;

  // Both return whether the box changed.
  bool SetText(Control box, const QString& text);
  bool SetNumber(Control box, double value);

 private:
  struct Box {
    mutable QString text;
    double number = 0;
    mutable double numberOfText = 0;
    bool isNumber = false;            // the program wrote `number`
    mutable bool textMade = true;     // `text` is up to date
    mutable bool numberRead = false;  // `numberOfText` is up to date
  };
  std::array<Box, kControlCount> boxes_;
};
