#pragma once

#include <cstdio>
#include <string_view>

#include "object/OObject.h"

/// The layer through which every file is read and written, and its back end over C streams.
namespace oo {

/// A counted buffer of bytes. As in any string, a zero follows the last of them.
class VFileData : public OObject {
    OO_DECLARE_CLASS(VFileData, OObject);

    /// Replaces the bytes by `sz` zeros.
    void create(int sz);
    int length() const { return static_cast<int>(bytes.size()); }

    String bytes;
};

/// A file. While it is not open its operations do nothing and fail.
class VFileBase : public OObject {
    OO_DECLARE_ABSTRACT_CLASS(VFileBase, OObject);

    virtual bool open() { return true; }
    virtual void close() {}
    virtual int getSize() = 0;
    virtual bool readByPos(char* buffer, int pos, int len);
    virtual bool writeByPos(const char* data, int pos, int len);
    /// False when fewer than `len` bytes were left; those are still copied.
    virtual bool read(void* buffer, int len) = 0;
    virtual bool write(const void* data, int len) = 0;
    virtual bool isEof() = 0;
    virtual int getCurPos() const = 0;
    virtual void setCurPos(int pos) = 0;
    /// Never null; empty when the file cannot be read.
    virtual OPointer<VFileData> readAllData();

    /// Both are set before `open`.
    String path;
    String mode = "rb";
};

/// A file over a C stream. It closes itself when it is destroyed.
class VFileSample : public VFileBase {
    OO_DECLARE_CLASS(VFileSample, VFileBase);

    VFileSample() = default;
    VFileSample(const VFileSample&) = delete;
    VFileSample& operator=(const VFileSample&) = delete;
    ~VFileSample() override { VFileSample::close(); }

    bool open() override;
    void close() override;
    /// Leaves the position at the end.
    int getSize() override;
    bool read(void* buffer, int len) override;
    bool write(const void* data, int len) override;
    /// True only once a read has hit the end.
    bool isEof() override;
    int getCurPos() const override;
    void setCurPos(int pos) override;

    bool isOpen() const { return stream_ != nullptr; }
    /// Hands what was written to the system, so that it survives the process.
    bool flush();

private:
    std::FILE* stream_ = nullptr;
};

/// A file system has no state: make one for the span of a call, usually on the stack and never in a holder then.
class VFileSystemBase : public OObject {
    OO_DECLARE_ABSTRACT_CLASS(VFileSystemBase, OObject);

    virtual bool testFile(const String& path) = 0;
    /// Null when a file to be read is missing. A mode with a 'w' always gives a file, which may have failed to open.
    virtual OPointer<VFileBase> openFile(const String& path, const String& mode) = 0;

    /// The whole file; empty when it is missing.
    String readFile(const String& path);
    /// Replaces the whole file, or fails and leaves it as it was.
    virtual bool writeFile(const String& path, std::string_view bytes);

protected:
    static bool isWriteMode(const String& mode) { return mode.find('w') != String::npos; }

    template <class File>
    static OPointer<VFileBase> openAs(const String& path, const String& mode) {
        const OPointer<VFileBase> file = new File;
        file->path = path;
        file->mode = mode;
        file->open();
        return file;
    }
};

/// Plain files by their own path, for the samples; the game's files go through the engine's file system.
class VFileSystemSample : public VFileSystemBase {
    OO_DECLARE_CLASS(VFileSystemSample, VFileSystemBase);

    bool testFile(const String& path) override;
    OPointer<VFileBase> openFile(const String& path, const String& mode) override;
};

}  // namespace oo
