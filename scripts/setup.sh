# Shared by ./play and ./test, which run it from the project's root.

# install_packages play|test|tidy: installs those of scripts/packages.txt that are missing.
install_packages() {
    local last='$' package missing=() as_root=()
    [ "$1" = play ] && last='/^# test$/'
    [ "$1" = test ] && last='/^# tidy$/'
    for package in $(sed -n "1,${last}p" scripts/packages.txt | grep -v '^#'); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing ${missing[*]}" >&2
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >&2
    cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}
