// The discrete Fourier transform of one output function over the calculated run: a direct
// sum over the samples of selection slot 1, its one-sided spectrum for the plots and the
// outputs ("Current FFT"), and the rule for the number of harmonics shown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvamo {

// HalfCount from the step count n, the coefficients of steps 1 to n, then the spectrum.
void FFT_Calc(int16_t n);

// The transform of selection slot 1 over steps 1 to n into DFTRaw, bin i holding harmonic
// i - 1: real and imaginary parts (each set to 0 when its finished sum is below DFTZero),
// magnitude, and phase in degrees from -90 to 270. The slot is read in the global frame,
// whatever frame the selection holds.
void DFT_Coefficients(int16_t n);

// DFTRaw into FFTResult: harmonic 0 as it is, harmonics 1 to HalfCount - 1 doubled (the
// phase copied). Higher harmonics keep what the last clearing left.
void FFT_Spectrum();

// Zero the four rows of DFTRaw for bins 0 to n, and of FFTResult for harmonics 0 to n (at
// most 512).
void Clear_FFTCoef(int16_t n);
void Clear_FFTSpectrum(int16_t n);

// The number of harmonics asked for (a typed or picked number) against a run of n steps:
// rounded as CInt rounds; one that is not above 0 is refused; one above CInt(n / 2), which
// the spectrum cannot fill, is cut to it. harmonics is set unless refused.
enum class HarmonicsCheck { kAccepted, kRefused, kCapped };
HarmonicsCheck Check_Harmonics(double asked, int16_t n, int16_t& harmonics);
extern const std::string kHarmonicsZeroMessage;
// The number a harmonics box's text begins with, 0 when it begins with none; a number
// beyond the double range reads as infinitely large of its sign, so the cap applies.
double Harmonics_Box_Number(std::string_view text);
extern const std::string kHarmonicsCapMessage;

}  // namespace korvamo
