#pragma once

#include <string>

class TiXmlDocument;

namespace lanehold {

/// Parses untrusted text into an empty document. False when it is malformed, cut short, or nested so deeply that the
/// recursive parser would run out of stack.
bool parseXml(const std::string& text, TiXmlDocument& document);

}  // namespace lanehold
