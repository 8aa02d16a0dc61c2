/*
 * Registers the portrait fields under their data names; "template" differs from its member because
 * that word is reserved in C++.
 */
#include "progression/characters/SkinPortrait.h"

void SkinPortrait::Describe(Type<SkinPortrait>& type) {
    type.Field("name", &SkinPortrait::name);
    type.Field("refSprite", &SkinPortrait::refSprite);
    type.Field("template", &SkinPortrait::portraitTemplate);
    type.Field("templateCG", &SkinPortrait::templateCG);
    type.Field("tapExpression", &SkinPortrait::tapExpression);
}
