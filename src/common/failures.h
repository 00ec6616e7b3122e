#pragma once

#include <stdexcept>

// The two kinds of failure a handler traps. A handler turns an InputFailure met while it reads its
// boxes (and any failure of that stage) into "Введите правильно данные", and a failure of its
// calculation into "Ошибка решения".
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A box's text is not a number the program accepts.
class InputFailure : public Failure {
 public:
  using Failure::Failure;
};

// Division by zero, 0/0, the logarithm of a number <= 0, the root of a negative number, a negative
// base to a fractional power, an overflow, or an integer conversion out of range.
class ArithmeticFailure : public Failure {
 public:
  using Failure::Failure;
};
