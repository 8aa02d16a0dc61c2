/*
 * Describes the two fields that place a component in the drawing order.
 */
#include "platform/render/Sortable.h"

void Sortable::Describe(Type<Sortable>& type) {
    type.Field("sortingLayer", &Sortable::sortingLayer);
    type.Field("order", &Sortable::order);
}
