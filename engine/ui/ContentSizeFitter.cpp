/*
 * Binds the two fit settings to their field names; nothing is measured or resized here.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/FieldCodec.h"

namespace engine {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.Field("horizontalFit", &ContentSizeFitter::m_horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::m_verticalFit);
}

}  // namespace engine
