#pragma once

#include "common/controls.h"

// The main window at start-up as a user finds it, for the tests of every form that starts from it
// (the window itself and the form without a window).

// The radio buttons selected at start, one in each frame; no check box is ticked.
inline constexpr Control kSelectedAtStart[] = {
    Control::Option1,  Control::Option11, Control::Option16, Control::Option3,
    Control::Option19, Control::Option21, Control::Option24};

// The boxes whose default is a fraction, written with the locale's decimal separator.
struct FractionDefault {
  Control box;
  const char* comma;  // in a locale with the decimal comma
  const char* point;  // in a locale with the decimal point
};
inline constexpr FractionDefault kFractionDefaults[] = {
    {Control::Text6, "0,5", "0.5"},
    {Control::Text31, "0,2", "0.2"},
    {Control::Text35, "0,1", "0.1"},
};
