#pragma once

// A bound on what a long run keeps per step, which a test or the random-action driver may lower
// for a while, so that a short run reaches it. Each Tag makes a bound of its own.
template <typename Tag, typename T, T kStandard>
class LowerableBound {
 public:
  // The bound of what is made from now on: kStandard unless a Lowered holds another.
  static T Current() { return current_; }

  // Holds another bound while it lives.
  class Lowered {
   public:
    explicit Lowered(T bound) : previous_(current_) { current_ = bound; }
    ~Lowered() { current_ = previous_; }
    Lowered(const Lowered&) = delete;
    Lowered& operator=(const Lowered&) = delete;

   private:
    T previous_;
  };

 private:
  static inline T current_ = kStandard;
};
