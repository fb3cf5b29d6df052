#include <cstdio>

int main() {
    std::puts("Grimhollow");
    return 0;
}
