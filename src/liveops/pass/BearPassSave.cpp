/*
 * Names the fields of the season record under which they are stored and read.
 */
#include "liveops/pass/BearPassSave.h"

void BearPassSave::Describe(Type<BearPassSave>& type) {
    type.Field("currentId", &BearPassSave::currentId);
    type.Field("bpType", &BearPassSave::bpType);
    type.Field("claim1", &BearPassSave::claim1);
    type.Field("claim2", &BearPassSave::claim2);
}
