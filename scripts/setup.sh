# Shared by ./play and ./test, which run it from the project's root.

# install_packages play|test|tidy|window: installs those of scripts/packages.txt that are missing.
install_packages() {
    local sections package missing=() as_root=()
    case $1 in
    play) sections='' ;;
    test) sections='test' ;;
    tidy) sections='test tidy' ;;
    window) sections='window' ;;
    esac
    for package in $(awk -v wanted=" $sections " '/^# [a-z]+$/ { section = $2; next } /^#/ { next }
                     section == "" || index(wanted, " " section " ")' scripts/packages.txt); do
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
