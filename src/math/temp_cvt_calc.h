#pragma once
// Temperature conversion: one temperature on four scales, Fahrenheit, Celsius, Rankine and Kelvin.
// Each scale has a box and a scroll bar of whole degrees. The scales are tied by three relations,
// each used both ways, in double precision: F = C x 9 / 5 + 32, R = F + 459.67 and K = C + 273.15
// (absolute zero as the scales define it). Rankine is tied only to Fahrenheit, Kelvin only
// to Celsius, so a change on one scale runs through the others in a fixed chain, each step reading
// the text the step before has just written.
#include <QString>
#include <optional>

#include "common/input_limits.h"

namespace kvt {

// The six relations, evaluated in the order written.
double FahrenheitFromCelsius(double c);  // C x 9, / 5, + 32
double CelsiusFromFahrenheit(double f);  // F - 32, x 5, / 9
double RankineFromFahrenheit(double f);  // F + 459.67
double FahrenheitFromRankine(double r);  // R - 459.67
double KelvinFromCelsius(double c);      // C + 273.15
double CelsiusFromKelvin(double k);      // K - 273.15

// A scale's scroll bar: its range, where it stands when the window opens, and its steps.
struct TempBar {
    int minimum;
    int maximum;
    int initial;
    int largeChange;          // a click in the track
    int smallChange;          // an arrow
    const char* initialText;  // the box's text when the window opens
};
const TempBar& BarOf(TempScale scale);

// The four boxes, as text.
struct TempTexts {
    QString f, c, r, k;
    bool operator==(const TempTexts&) const = default;
};

struct TempResult {
    TempTexts texts;
    // A text in the chain was no number: the boxes computed from it are empty.
    bool failed = false;
};

// The chain of a scale: the other three boxes, each from the text of the box it starts from.
//   Celsius:    F from C, R from F, K from C
//   Fahrenheit: C from F, R from F, K from C
//   Kelvin:     C from K, F from C, R from F
//   Rankine:    F from R, C from F, K from C
// Texts are read strictly and written by the plain conversion.
TempResult RunChain(TempScale given, const TempTexts& in);

// A scale's bar moved to `value`: its box shows the whole number, then the chain runs, so the other
// scales show that whole degree exactly converted.
TempResult BarMoved(TempScale scale, int value, const TempTexts& in);

// Enter in a scale's box: the temperature typed, read strictly; none when the text is no number
// or lies below absolute zero (absolute zero itself converts). The window then converts the text
// as typed.
std::optional<double> TypedTemperature(TempScale scale, const QString& text);

// A temperature `t` on scale `from` on scale `to`, through Celsius by the relations above; beyond
// the range of a double it is infinite, as no box shows it.
double ConvertTemperature(double t, TempScale from, TempScale to);

// Where a scale's bar stands for a temperature: the nearest whole degree, a half going to the even
// number, kept within the bar's range (a temperature beyond it puts the bar at its end).
int BarValueFor(TempScale scale, double t);

}  // namespace kvt
