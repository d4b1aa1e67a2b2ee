#pragma once

// What follows from the metal of a sheet product alone, the same for every calculator.
namespace calc {

enum class Metal { Galvanised, Stainless, Steel };

// Kilograms per square metre and millimetre of sheet: 8.0 for black steel, 7.85 for the others.
constexpr double sheetDensity(Metal m)
{
    return m == Metal::Steel ? 8.0 : 7.85;
}

// The product families of the material class codes (column 30) that depend on the metal.
enum class Family { RoundFitting, RectFitting, RectDuct, SpiralDuct, SeamDuct };

// The material class code of a product of the family made of the metal.
int materialClass(Family family, Metal metal);

}  // namespace calc
