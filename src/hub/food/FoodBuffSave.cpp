/*
 * Binds the two saved fields from which FoodBuff derives everything else.
 */
#include "hub/food/FoodBuffSave.h"

void FoodBuffSave::Describe(Type<FoodBuffSave>& type) {
    type.Field("id", &FoodBuffSave::id);
    type.Field("eatTime", &FoodBuffSave::eatTime);
}
