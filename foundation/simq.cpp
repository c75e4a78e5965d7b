// Gaussian elimination with the largest remaining pivot per column. Each remaining equation
// is replaced by the scaled pivot equation minus itself; flipping the sign of a whole
// equation leaves the solution unchanged, and the arithmetic order is kept so that results
// agree with earlier runs to the last digit.
#include "foundation/simq.h"

#include <cmath>
#include <utility>

#include "foundation/error_reporter.h"
#include "foundation/legacy_number.h"
#include "foundation/runtime_error.h"
#include "foundation/ui_services.h"

namespace korvamo {

namespace {

// Double arithmetic does not stop on overflow by itself.
double Checked(double v) {
    if (!std::isfinite(v)) Raise(kErrOverflow);
    return v;
}

void ZeroPivot(int m, int16_t& status) {
    MsgBox("There is a zero value on diagonal in column " + StrInt(m), vbOKOnly);
    status = static_cast<int16_t>(m);
}

}  // namespace

void SimQ(int16_t n, SimQMatrix& A, SimQVector& B, int16_t& status) {
    status = 1;
    Trap("SimQ", [&] {
        if (n < 1 || n > kSimQMaxSize) Raise(kErrSubscript);
        for (int m = 1; m <= n - 1; ++m) {
            int p = m;
            double best = std::fabs(A(m, m));
            for (int r = m + 1; r <= n; ++r) {
                if (std::fabs(A(m, r)) > best) {
                    best = std::fabs(A(m, r));
                    p = r;
                }
            }
            if (best == 0) {
                ZeroPivot(m, status);
                return;
            }
            if (p != m) {
                for (int k = m; k <= n; ++k) std::swap(A(k, m), A(k, p));
                std::swap(B(m), B(p));
            }
            for (int e = m + 1; e <= n; ++e) {
                for (int k = m + 1; k <= n; ++k)
                    A(k, e) = Checked(A(k, m) * A(m, e) / A(m, m) - A(k, e));
                B(e) = Checked(B(m) * A(m, e) / A(m, m) - B(e));
            }
        }
        if (A(n, n) == 0) {
            ZeroPivot(n, status);
            return;
        }
        B(n) = Checked(B(n) / A(n, n));
        for (int b = n - 1; b >= 1; --b) {
            double sum = 0;
            for (int k = b + 1; k <= n; ++k) sum += A(k, b) * B(k);
            B(b) = Checked((B(b) - sum) / A(b, b));
        }
        status = 0;
    });
}

}  // namespace korvamo
