# The checks that read the sources. They expect $root.

check_format() {
    find "$root"/{src,tools,tests} \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror
}

# Needs the release build. It goes without the precompiled headers, and so also finds a missing include.
check_tidy() {
    echo "Running clang-tidy"
    mkdir -p "$root/build/tidy"
    sed -E 's/ -Winvalid-pch -include (\\"[^"]*"|[^ ]*)//' "$root/build/release/compile_commands.json" \
        >"$root/build/tidy/compile_commands.json"
    find "$root"/{src,tools} -name '*.cpp' -print0 |
        xargs -0 -n 4 -P "$(nproc)" clang-tidy-16 -p "$root/build/tidy" --quiet --extra-arg=-fno-caret-diagnostics
}
