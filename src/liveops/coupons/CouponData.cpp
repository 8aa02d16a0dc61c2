/*
 * Registers the sheet "Coupon Data" and its columns; ExpireBase adds those of the time window
 * itself.
 */
#include "liveops/coupons/CouponData.h"

#include "data/tables/SHVSheetDesc.h"

REGISTER_SHEET(main, "Coupon Data", CouponData);

void CouponData::Describe(Type<CouponData>& type) {
    type.Field("id", &CouponData::id);
    type.Field("items", &CouponData::items);
    ExpireBase::AddColumns(type, &CouponData::expireBase);
}
