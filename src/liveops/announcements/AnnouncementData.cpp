/*
 * Registers the sheet "Announcement Data" and ties its columns to the fields of a row, which
 * AnnouncementController reads.
 */
#include "liveops/announcements/AnnouncementData.h"

#include "data/tables/SHVSheetDesc.h"

REGISTER_SHEET(main, "Announcement Data", AnnouncementData);

void AnnouncementData::Describe(Type<AnnouncementData>& type) {
    type.Field("title", &AnnouncementData::title);
    type.Field("content", &AnnouncementData::content);
    type.Field("imageUrl", &AnnouncementData::imageUrl);
    type.Field("date", &AnnouncementData::date);
}
