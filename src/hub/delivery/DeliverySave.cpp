#include "hub/delivery/DeliverySave.h"

void DeliverySave::Describe(Type<DeliverySave>& type) {
    type.Field("itemsRequired", &DeliverySave::itemsRequired);
    type.Field("sendTime", &DeliverySave::sendTime);
    type.Field("collectTime", &DeliverySave::collectTime);
}
