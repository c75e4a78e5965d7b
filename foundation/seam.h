// A seam: how a lower layer calls up into a layer above it without including it. The lower
// layer declares a hooks class whose virtual functions do nothing (or what a program without
// screens would do), names its calls as Seam<Hooks>::Get().Call(...), and never sees who
// answers. The start-up wiring installs the upper layer's implementation once; tests install
// doubles for a scope. Until something is installed the lower layer's own defaults answer, so
// every layer runs and tests on its own.
#pragma once

namespace korvamo {

template <class Hooks>
class Seam {
  public:
    // The installed hooks, else the defaults of the hooks class itself; never null.
    static Hooks& Get() { return installed_ ? *installed_ : Defaults(); }
    // Installs hooks (nullptr puts the defaults back). Returns the hooks installed before,
    // nullptr when the defaults were in force.
    static Hooks* Install(Hooks* hooks) {
        Hooks* previous = installed_;
        installed_ = hooks;
        return previous;
    }
    static bool Installed() { return installed_ != nullptr; }

    // Installs hooks for its lifetime and puts back what it found (test doubles).
    class Scoped {
      public:
        explicit Scoped(Hooks* hooks) : previous_(Install(hooks)) {}
        ~Scoped() { Install(previous_); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

      private:
        Hooks* previous_;
    };

  private:
    static Hooks& Defaults() {
        static Hooks defaults;
        return defaults;
    }
    static inline Hooks* installed_ = nullptr;
};

}  // namespace korvamo
