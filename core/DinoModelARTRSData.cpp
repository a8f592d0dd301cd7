/*
 * Builds a placement from a marker name, taken by value and moved in, and a copied transform.
 */
#include "core/DinoModelARTRSData.h"

#include <utility>

namespace Zentor::Dino {

DinoModelARTRSData::DinoModelARTRSData(std::string a_strMarkerName, const DinoModelTRSData& a_refTRSData)
    : MarkerName(std::move(a_strMarkerName)), TRSData(a_refTRSData) {}

}  // namespace Zentor::Dino
