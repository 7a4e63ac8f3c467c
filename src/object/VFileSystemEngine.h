#pragma once

#include <string>

#include "object/VFileSystem.h"

namespace lanehold {

/// A read-only copy of a whole file, taken through the engine when it is opened.
class VFileEngine : public oo::VFileBase {
    OO_DECLARE_CLASS(VFileEngine, oo::VFileBase);

    bool open() override;
    void close() override { data_ = nullptr; }
    int getSize() override { return data_ ? data_->length() : 0; }
    bool read(void* buffer, int len) override;
    bool write(const void*, int) override { return false; }
    bool isEof() override { return cursor_ >= getSize(); }
    int getCurPos() const override { return cursor_; }
    void setCurPos(int pos) override { cursor_ = pos; }
    /// The file's own copy, which stays valid after `close`.
    oo::OPointer<oo::VFileData> readAllData() override;

private:
    int cursor_ = 0;
    oo::OPointer<oo::VFileData> data_;
};

/// The game's file system: reads find files as the engine does, writes go to the path as it is given.
class VFileSystemEngine : public oo::VFileSystemBase {
    OO_DECLARE_CLASS(VFileSystemEngine, oo::VFileSystemBase);

    bool testFile(const std::string& path) override;
    oo::OPointer<oo::VFileBase> openFile(const std::string& path, const std::string& mode) override;
};

}  // namespace lanehold
