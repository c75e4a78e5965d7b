// The cognate linkages: the two other four-bars whose coupler points trace the same coupler
// curve as the linkage as entered (Roberts-Chebychev), kept in a table of three columns,
// and the switch that makes one of them the current linkage.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/legacy_number.h"

namespace korvamo {

// Rows 0..6 by columns 0..3, indexed [row][column]: column k is cognate k (1 the linkage as
// entered); rows 1 ground, 2 crank, 3 coupler, 4 rocker, 5 coupler-point distance,
// 6 coupler-point angle in radians. Row 0 and column 0 are not used.
using CognateMatrix = std::array<std::array<Single, 4>, 7>;

struct TCognateData {
    // The three linkages as analysed: each with its shorter grounded link as the crank.
    CognateMatrix CognateTable{};
    // The same in construction order, as the Cayley diagram lays them out.
    CognateMatrix CognateRaw{};
    int16_t CognateNo = 0;  // the cognate made current last, 1 after every rebuild

    bool operator==(const TCognateData&) const = default;
};

extern TCognateData CognateData;

// Stores the current linkage as column 1 of CognateTable, sets CouplerAngleDeg and its
// text, computes the cognates and sets CognateNo to 1. Traps nothing: a run-time error
// (crank, coupler and rocker all 0) reaches the caller's trap.
void Init_Cognates();

// Columns 2 and 3 of both tables from column 1 of the shown table.
void Calc_Cognates(CognateMatrix& shown, CognateMatrix& raw);

// Column k (1 to 3; another k raises 9) of the table becomes the current linkage, with
// CouplerAngleDeg and CouplerAngleText.
void Select_Cognate(const CognateMatrix& table, int16_t k);

// What every caller does to make cognate k current, apart from its own screen work (menu
// check marks, option buttons, Enable_Commands): CognateNo = k, Select_Cognate with
// CognateTable, Copy_Links, and DataValid, Synthesized and the dynamics flags False.
void Switch_Cognate(int16_t k);

}  // namespace korvamo
