# The crate and loot box models: primitives, their looks per type and their state machine.
qf_module(qf_content_treasure content/treasure DEPS qf_core qf_render qf_anim qf_collections)

qf_tests(test_content_treasure content/treasure LIBS qf_content_treasure qf_app)
