#include "data/tables/Descriptions.h"

const std::string& Descriptions::Current() const {
    return texts.front();
}
