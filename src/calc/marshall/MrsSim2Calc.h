#pragma once
#include <array>

#include <QString>

// The recomputations of the chart-method simulation's value grids (the settings window and its enlarged graphs):
// a row holds, in columns 1..6, density, voids, saturation, stability, flow and S/F as texts (column 0 is the
// label). D is the block's theoretical maximum density, P its asphalt content, A the asphalt density; a division
// by a zero D or A counts as 0 instead of failing.
using Sim2Row = std::array<QString, 7>;

// Why the density, voids or saturation of the row (as it stands; entries: what the density was formed from) cannot
// be, with the theoretical maximum density D and the asphalt density A (MrsJudgeContentTexts, naming the content
// P); empty when they can.
QString Sim2JudgeRow(const Sim2Row &row, double D, double P, double A, const QString &entries = {});

// Voids and saturation from the density of column 1; a zero voids value or no density empties both. What is formed
// from a figure no mix can have (Sim2JudgeRow) is left blank, the density typed stays; returns why, empty when
// every figure could be formed.
QString Sim2KeisanSub1(Sim2Row &row, double D, double P, double A);
// Density and saturation from the voids of column 2; a zero density empties both. Judged as Sim2KeisanSub1.
QString Sim2KeisanSub2(Sim2Row &row, double D, double P, double A);
// S/F from stability and flow; a zero flow empties it.
void Sim2KeisanSub3(Sim2Row &row);

// What a dragged point does to the others (unrounded, as the graphs hold them).
struct Sim2Follow {
    double density = 0;
    double voids = 0;
    double saturation = 0;
};
// From a dragged density rho at asphalt content x.
Sim2Follow Sim2FromDensity(double rho, double D, double x, double A);
// From dragged voids v.
Sim2Follow Sim2FromVoids(double v, double D, double x, double A);
// Stability over flow; 0 for a zero flow.
double Sim2SbyF(double stability, double flow);
