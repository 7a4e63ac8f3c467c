#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lanehold {

/// One value of a JBIN document, the binary form of a skeleton file: the bytes "JBIN", then one node. A node is its
/// type byte and a little-endian payload: an int32, a float32, a text (int32 length, bytes), or an int32 count of
/// nodes, each of which an object precedes with its name as a text.
struct JsonBinNode {
    enum Type : char { Null = 'N', Int = 'i', Float = 'f', String = 's', Array = 'a', Object = 'o' };

    /// Back to a null node; the texts and the list keep their memory.
    void reset();
    bool isNumber() const { return type == Int || type == Float; }

    Type type = Null;
    /// Null unless this is a text.
    const char* valueString = nullptr;
    /// A number is held in both forms.
    float valueFloat = 0;
    int valueInt = 0;
    int size = 0;
    /// Null unless this is a member of an object.
    const char* name = nullptr;
    JsonBinNode* child = nullptr;
    JsonBinNode* next = nullptr;

    std::string nameText;
    std::string stringText;
    /// The nodes of the `child` and `next` chain.
    std::vector<JsonBinNode*> children;
};

/// Never null: data that is not a whole, sound JBIN document gives a null node.
JsonBinNode* Json_create(const char* data, std::size_t length);
/// Frees nothing: the nodes belong to whatever made them.
void Json_dispose(JsonBinNode* node);
const char* Json_getError();

/// The first member of exactly that name; null when there is none, or no node.
const JsonBinNode* Json_getItem(const JsonBinNode* node, std::string_view name);
/// The fallback is for a missing member only: one of another type reads as null or 0.
const char* Json_getString(const JsonBinNode* node, std::string_view name, const char* fallback);
float Json_getFloat(const JsonBinNode* node, std::string_view name, float fallback);
int Json_getInt(const JsonBinNode* node, std::string_view name, int fallback);

/// Says where `Json_create` gets its nodes. Null stands for the heap.
void setJsonNewDeleteHook(JsonBinNode* (*newNode)(), void (*releaseNode)(JsonBinNode*));
JsonBinNode* defaultNewJson();
void defaultDeleteJson(JsonBinNode* node);

}  // namespace lanehold
