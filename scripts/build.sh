# build PRESET TARGET...: configures the preset if that is still to do or there are new packages to find,
# and builds the targets. Expects $root.
build() {
    local preset=$1
    shift
    if [[ ! -f $root/build/$preset/build.ninja || -n ${installed_something:-} ]]; then
        echo "Setting up the $preset build. The first build takes a few minutes."
        cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    fi
    cmake --build "$root/build/$preset" --target "$@"
}
