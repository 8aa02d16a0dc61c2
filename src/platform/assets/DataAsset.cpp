/*
 * Copies an asset through its run-time type, so the copy is of the original's own class even when
 * the caller knows just the base.
 */
#include "platform/assets/DataAsset.h"

#include "platform/core/types/Values.h"

std::shared_ptr<DataAsset> CloneAnyAsset(DataAsset& original) {
    const TypeInfo& type = TypeInfo::Of(original);
    std::shared_ptr<DataAsset> copy(static_cast<DataAsset*>(type.CreateObject().release()));
    // `DataAsset` describes no fields, so the name is carried over by hand.
    copy->SetName(original.Name());
    CopyValue(type, ValueView::Of(original).address, ValueView::Of(*copy).address, {{&original, copy.get()}});
    return copy;
}
