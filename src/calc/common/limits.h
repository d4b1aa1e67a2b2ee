#pragma once

#include "calc/common/controls.h"

#include <QString>

// The connection limits every calculator with round connections checks before it writes anything
// (only while the limits are on, `N12` unchecked): a flange's diameter against the standards'
// minimum `Flist` and the maximum of its material, and a rubber seal's against `sEdit72`. A value
// equal to a limit passes. Each failure refuses the run with its message.
namespace calc {

class Calculation;

// A flange cut from sheet on connection 1 or 2 (0: the one end of a cap, named without a number); maximumEdit names the maximum of its material
// (`st2f`, `oz1f`, `nerg3f` ...).
void checkSheetFlangeConnection(const Calculation& run, int connection, double diameter, EditName maximumEdit);
// A flange bent from angle: from `Flist` to 3000 mm.
void checkAngleFlangeConnection(const Calculation& run, int connection, double diameter);
// The sides A and B of a rectangular product against its minimum and maximum (mm), while the limits
// are on: "Минимальный размер A,B 100 мм." / "Максимальный размер A,B 6000 мм.".
void checkSides(const Calculation& run, double a, double b, int minimum, int maximum);

void checkRubberSealConnection(const Calculation& run, int connection, double diameter);

// An angle of 0 or below leaves a fitting without geometry (its branch length divides by the angle's
// sine): refused even with the limits off, by a message that names what holds then (above 0). Called
// after the limits, so that with them on their order and texts hold.
void refuseZeroAngle(const Calculation& run, double degrees, const QString& message);

}  // namespace calc
