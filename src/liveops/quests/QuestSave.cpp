/*
 * Stores the two fields under short names, with longer aliases for the same members.
 */
#include "liveops/quests/QuestSave.h"

void QuestSave::Describe(Type<QuestSave>& type) {
    type.Field("p", &QuestSave::p);
    type.Field("c", &QuestSave::c);
    type.Field("progress", &QuestSave::p).Alias();
    type.Field("claimed", &QuestSave::c).Alias();
}
