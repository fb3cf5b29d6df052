#include <cstdio>

int main() {
    std::puts("grimhollow-tools");
    return 0;
}
