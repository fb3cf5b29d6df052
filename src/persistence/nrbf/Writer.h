#pragma once

#include "persistence/nrbf/Document.h"
#include "platform/DataFolder.h"

namespace gh::nrbf {

// Encodes a graph the way .NET's BinaryFormatter lays a stream out: header, the root, then
// every object breadth-first in the order it was first referenced, each written once; strings
// and value types in place, every class layout in full once and through ClassWithId after.
// A document that breaks its own layouts (a member count or type that does not match) is a
// programming error and throws std::invalid_argument.
Bytes Write(const Document& document);

}  // namespace gh::nrbf
