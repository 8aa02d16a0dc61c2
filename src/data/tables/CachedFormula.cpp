/*
 * Answers from the last result while level, base value and table revision all match, and evaluates
 * through `FormulaData` otherwise.
 */
#include "data/tables/CachedFormula.h"

#include "data/tables/FormulaData.h"
#include "data/tables/SHVAsset.h"

double CachedFormula::Value(float lv, float baseValue) {
    if (known && lv == level && baseValue == base && SHVAsset::Main().Revision() == revision) return value;
    value = FormulaData::GetFormulaValue(id, lv, baseValue);
    known = true;
    level = lv;
    base = baseValue;
    // Read after the evaluation, which may itself load the tables and so raise the revision.
    revision = SHVAsset::Main().Revision();
    return value;
}
