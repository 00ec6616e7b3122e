#pragma once

#include <optional>

#include <QString>

// Numbers as the user types and reads them, in the locale of QLocale() (the system's, or the
// default a test has set).

// The number in text, or nothing when the text is empty, not a number, out of range, infinite or
// NaN. Surrounding blanks are allowed; group separators are not, so "0,1" in a locale whose
// decimal separator is the point is rejected rather than read as 1.
std::optional<double> TryReadNumber(const QString& text);

// As TryReadNumber, throwing InputFailure where it gives nothing.
double ReadNumber(const QString& text);

// At most 15 significant digits, the locale's decimal separator, no group separator, no trailing
// zeros, exponent form for very large and very small magnitudes; "0" for zero and for -0.
QString FormatNumber(double value);
