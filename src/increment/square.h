#pragma once

#include "common/checked.h"

// x², as a product: correctly rounded, which a general power need not be.
inline Real Square(Real x) { return x * x; }
