/*
 * Registers the row type of the "Offer Data" sheet and binds its columns by name. The descriptions
 * and the dates are nested structs that add their own columns to the same row.
 */
#include "liveops/offers/OfferData.h"

#include "data/tables/SHVSheetDesc.h"

REGISTER_SHEET(main, "Offer Data", OfferData);

void OfferData::Describe(Type<OfferData>& type) {
    type.Field("id", &OfferData::id);
    type.Field("title", &OfferData::title);
    type.Field("items", &OfferData::items);
    type.Field("imageURL", &OfferData::imageURL);
    type.Field("stageReq", &OfferData::stageReq);
    Descriptions::AddColumns(type, &OfferData::descriptions);
    type.Field("duration", &OfferData::duration);
    type.Field("loopOfferType", &OfferData::loopOfferType);
    type.Field("skinPreview", &OfferData::skinPreview);
    type.Field("levelReq", &OfferData::levelReq);
    type.Field("version", &OfferData::version);
    type.Field("discount", &OfferData::discount);
    type.Field("offerCategory", &OfferData::offerCategory);
    ExpireBase::AddColumns(type, &OfferData::expireBase);
}
