/*
 * Writes rule.ini in binary mode, replacing earlier content, so the bytes land unchanged.
 */
#include "support/rules_fixture.h"

#include <fstream>

namespace mainwindow {

void RulesScene::WriteRules(const std::string& bytes) {
  std::ofstream(context.programFolder / "rule.ini", std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace mainwindow
