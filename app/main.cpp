#include <cstdio>

int main() {
    std::puts("saber: nothing to run yet");
    return 0;
}
