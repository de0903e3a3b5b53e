#pragma once

#include <string>

#include "engine/core/Component.h"

// Chooses the glove template (by template name) a glove controller instantiates.
class AbstractGloveTemplateSelector : public engine::Behaviour {
public:
    virtual std::string GetGloveTemplate() const = 0;
};

class BasicGloveTemplateSelector : public AbstractGloveTemplateSelector {
public:
    std::string GetGloveTemplate() const override { return gloveTemplate; }

    std::string gloveTemplate;
};
