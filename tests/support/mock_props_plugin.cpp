/*
 * Defines the mock's constructor and destructor out of line, both defaulted.
 */
#include "support/mock_props_plugin.h"

MockPropsPlugin::MockPropsPlugin() = default;
MockPropsPlugin::~MockPropsPlugin() = default;
