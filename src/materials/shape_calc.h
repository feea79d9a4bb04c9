#pragma once
// What the I-beam and channel browsers show of a row: the rows' figures as stored, the text of
// each list item and box, and the moments of inertia worked out for inch beam rows that give
// them as 0. Plain functions over plain structs; the windows only place the texts.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "materials/shape_table.h"

namespace kvt {

// -------------------------------------------------------------------------------------- beams

constexpr int kBeamFields = 9;
constexpr int kBeamCapacity = 200;

// A beam row as stored: single-precision figures; the flange thickness as read (a number when
// the field is one, else its text).
struct BeamRow {
    QString designation;
    float weight = 0;
    float depth = 0;
    float web = 0;
    float flange = 0;
    std::optional<double> flangeThk;
    QString flangeThkText;
    float area = 0;
    float ixx = 0;
    float iyy = 0;
};

// The family's rows as beams. A row with a figure that is not a single-precision number is left
// out and told in family.report. In inch tables (`inch`) a row whose Ixx is 0 gets
// both moments worked out from its dimensions (CompleteInchMoments).
std::vector<BeamRow> BeamRows(ShapeFamily& family, bool inch);

// Ixx = (bf d^3 - (bf - tw) h^3) / 12 and Iyy = (2 tf bf^3 + h tw^3) / 12 with h = d - 2 tf, each
// cut down to hundredths. Nothing is done when the flange thickness is text.
void CompleteInchMoments(BeamRow& row);

// The list item of an inch row: depth and flange width, each through "0.000" then "@@@@@@",
// joined by "  x  ". A metric row's item is its designation.
QString InchBeamItem(const BeamRow& row);

struct ShapeBeamTexts {
    QString weight, depth, web, flange, flangeThk, area, ixx, iyy;
};
ShapeBeamTexts BeamBoxTexts(const BeamRow& row);

// ----------------------------------------------------------------------------------- channels

constexpr int kChannelFields = 10;
constexpr int kChannelCapacity = 99;

// A channel row: the designation and fields 2 to 10 as read (numbers or text).
struct ChannelRow {
    QString designation;
    QStringList values;  // height, weight, web, flange width, flange thk, area, Ixx, Iyy, x
};
std::vector<ChannelRow> ChannelRows(const ShapeFamily& family);

// The nine box texts: a number in its shortest plain form, a text unchanged.
QStringList ChannelBoxTexts(const ChannelRow& row);

}  // namespace kvt
