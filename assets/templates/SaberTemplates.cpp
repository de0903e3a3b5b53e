/*
 * Registers the materials, the part templates and the saber template in one call.
 */
#include "assets/templates/SaberTemplates.h"

#include "assets/templates/TemplateRegistration.h"

namespace SaberTemplates {

void RegisterAll() {
    detail::RegisterMaterials();
    detail::RegisterPartTemplates();
    detail::RegisterSaberTemplate();
}

}  // namespace SaberTemplates
