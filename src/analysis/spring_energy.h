#pragma once

// The mass and the stiffness in which the energy of the mass on the spring is formed:
// E = m1·V²/2 + C·S²/2.
struct SpringEnergy {
  double m1 = 0;  // kg
  double C = 0;   // N/m
};
