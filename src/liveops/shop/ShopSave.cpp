/*
 * Names the fields under which a stock record is stored.
 */
#include "liveops/shop/ShopSave.h"

void ShopSave::Describe(Type<ShopSave>& type) {
    type.Field("id", &ShopSave::id);
    type.Field("bought", &ShopSave::bought);
    type.Field("start", &ShopSave::start);
}
