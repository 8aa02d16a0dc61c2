/*
 * Registers the record's fields by name, so that generic code can reach them.
 */
#include "data/accounts/TestSaveData.h"

void TestSaveData::Describe(Type<TestSaveData>& type) {
    type.Field("health", &TestSaveData::health);
    type.Field("level", &TestSaveData::level);
    type.Field("nick", &TestSaveData::nick);
}
